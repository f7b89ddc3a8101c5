#include "platform/engine/application.h"

#include <unistd.h>

#include <QFont>
#include <QSocketNotifier>
#include <csignal>

#include "platform/engine/resources.h"

namespace {

/// A signal handler may do little more than write to a pipe; the main loop reads the other end.
int signalPipe[2];

void ReportSignal(int) {
    [[maybe_unused]] const auto written = write(signalPipe[1], "", 1);
}

}  // namespace

Application::Application(int& argc, char** argv) : QGuiApplication(PrepareEnvironment(argc), argv) {
    Identify();
    setApplicationDisplayName("Midnight Billiards");
    // Lato has no Arabic script. Left to the system, such text falls to a face that lacks letters of Urdu and Persian,
    // whose words then break apart where another face fills the gap: one face must draw all of that script.
    QFont::insertSubstitution("Lato", "Noto Sans Arabic");
    setFont(QFont("Lato"));
    Resources::Register();
}

void Application::Identify() {
    setApplicationName("billiards");
    setApplicationVersion(BILLIARDS_VERSION);
}

void Application::QuitOnSignals() {
    if (pipe(signalPipe) != 0) return;
    connect(new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this), &QSocketNotifier::activated, &quit);
    std::signal(SIGTERM, ReportSignal);
    std::signal(SIGINT, ReportSignal);
}

int& Application::PrepareEnvironment(int& argc) {
    // The game and its drawing share one thread, and a frame is drawn as soon as it has been stepped.
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    qputenv("QT_NO_GLIB", "1");
    qputenv("QSG_DISTANCEFIELD_ANTIALIASING", "gray");
    // The cache tells compiled-in templates apart by their date alone, and the asset archive carries none.
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    return argc;
}
