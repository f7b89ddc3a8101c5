#pragma once

#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QObject>
#include <QQmlListProperty>

// The members through which a class and its template meet. Put them in the class's public section.

/// A node that the template must hand over: one that forgets it does not load.
#define WIRED(Type, name)                       \
    Q_PROPERTY(Type* name MEMBER name REQUIRED) \
    Type* name = nullptr;

/// A node that a template may leave out.
#define WIRED_OPTIONAL(Type, name)                          \
    Q_PROPERTY(Type* name MEMBER name NOTIFY name##Changed) \
    Q_SIGNAL void name##Changed();                          \
    Type* name = nullptr;

/// A list of nodes: `name: [first, second]` in the template, a `QList<Type*>` in the class.
#define WIRED_LIST(Type, name)                                  \
    Q_PROPERTY(QQmlListProperty<Type> name READ name##Property) \
    QList<Type*> name;                                          \
    QQmlListProperty<Type> name##Property() {                   \
        return {this, &name};                                   \
    }

/// A value that a template may set once.
#define TUNED(Type, name, initial)                         \
    Q_PROPERTY(Type name MEMBER name NOTIFY name##Changed) \
    Q_SIGNAL void name##Changed();                         \
    Type name = initial;

/// A value that templates can set and bind to; the class has `Name()` and `SetName()`.
#define OBSERVED(Type, name, Name, initial)                              \
    Q_PROPERTY(Type name READ Name WRITE Set##Name NOTIFY name##Changed) \
    Type Name() const {                                                  \
        return name##_;                                                  \
    }                                                                    \
    void Set##Name(Type value) {                                         \
        if (name##_ == value) return;                                    \
        name##_ = value;                                                 \
        Q_EMIT name##Changed();                                          \
    }                                                                    \
    Q_SIGNAL void name##Changed();                                       \
                                                                         \
private:                                                                 \
    Type name##_ = initial;                                              \
                                                                         \
public:
