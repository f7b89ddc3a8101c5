#pragma once

#include "platform/engine/node.h"

/// The log console for worker threads: they queue lines, and the main loop writes them once a frame.
class CLogger : public Node {
public:
    /// Attaches a console to `target`, in place of the one before.
    static void RegisterCrossThreadLog(QQuickItem* target);

    /// Info, warning and error, from any thread. A null line, or one queued while no console is attached, is lost.
    static void I(const QString& line);
    static void W(const QString& line);
    static void E(const QString& line);

    CLogger();
    ~CLogger() override;

protected:
    void Update() override;

private:
    struct Lines {
        QStringList logsI;
        QStringList logsW;
        QStringList logsE;
    };

    static void Queue(QStringList Lines::*list, const QString& line);
    Lines TakeLines();

    Lines pending_;
};
