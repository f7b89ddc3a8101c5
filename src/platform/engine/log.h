#pragma once

#include <QString>
#include <functional>

/// The game's log, usable from any thread. An error means a fault: it fails any test that does not expect it.
namespace Log {

void Info(const QString& line);
void Warning(const QString& line);
void Error(const QString& line);

/// No line is of the level `Silent`.
enum class Level { Info, Warning, Error, Silent };

/// Hears every line for as long as it lives, on the thread that logged it. Qt's own warnings arrive as errors.
class Listener {
public:
    using Function = std::function<void(Level, const QString&)>;

    explicit Listener(Function function);
    ~Listener();
    Q_DISABLE_COPY_MOVE(Listener)

    void Hear(Level level, const QString& line) const { function_(level, line); }

private:
    Function function_;
};

/// Routes all logging through the listeners and prints the lines of `printed` and above.
void Install(Level printed);

}  // namespace Log
