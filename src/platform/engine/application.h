#pragma once

#include <QGuiApplication>

/// Qt, set up the way the engine needs it. The game, the tests and the workbench each make one first.
class Application : public QGuiApplication {
public:
    Application(int& argc, char** argv);

    /// Sets the program's name and version; it may be called before there is an application.
    static void Identify();

    /// Makes SIGTERM and SIGINT quit through the normal path.
    void QuitOnSignals();

private:
    static int& PrepareEnvironment(int& argc);
};
