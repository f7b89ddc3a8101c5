#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "platform/engine/resources.h"

namespace CosmeticKind {
Q_NAMESPACE
QML_ELEMENT

enum class Kind { Avatar, Border, Sticker, Table };
Q_ENUM_NS(Kind)

}  // namespace CosmeticKind

/// An avatar, a border, a sticker or a table skin, as the shop shows it.
struct Cosmetic {
    QString id;
    /// Empty for the plain cloth.
    Sprite picture;
    /// In coins.
    qint64 price = 0;
    bool costsVideo = false;
    bool owned = false;
    bool inUse = false;
};

/// The catalogue and the player's record of one kind of cosmetic, behind one face for all the shop's pages.
class CosmeticRange {
public:
    static const CosmeticRange& Of(CosmeticKind::Kind kind);
    virtual ~CosmeticRange() = default;

    /// In the shop's order.
    virtual std::vector<Cosmetic> List() const = 0;
    /// Taking the price is the caller's job.
    virtual void Add(const QString& id) const = 0;
    virtual void Use(const QString& id) const = 0;

    std::optional<Cosmetic> Find(const QString& id) const;
};
