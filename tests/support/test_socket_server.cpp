/*
 * Runs the server as a child process and talks to it in lines of JSON: commands go to its input,
 * and reports from its output fill the port and the lists. The signal is connected before the
 * first start, so that no report is missed.
 */
#include "support/test_socket_server.h"

#include <QJsonDocument>
#include <csignal>

#include "platform/engine/log.h"

TestSocketServer::TestSocketServer() {
    QObject::connect(&process_, &QProcess::readyReadStandardOutput, [this] { ReadReports(); });
    Start();
}

void TestSocketServer::Start() {
    process_.start("node", {BILLIARDS_SOURCE_DIR "/tests/support/socket_server/server.js", QString::number(port_)});
    // The wait also delivers the signal, so the reported port can be read before `Start` returns.
    if (process_.waitForReadyRead()) return;
    Log::Error("The socket server did not start; ./test installs it. " + process_.readAllStandardError());
}

void TestSocketServer::Stop() {
    process_.kill();
    process_.waitForFinished();
}

void TestSocketServer::Emit(const QString& event, const QByteArray& json) {
    Command({{"emit", event}, {"data", QJsonDocument::fromJson(json).object()}});
}

void TestSocketServer::Freeze() {
    if (process_.state() == QProcess::Running) kill(pid_t(process_.processId()), SIGSTOP);
}

void TestSocketServer::Command(const QJsonObject& command) {
    process_.write(QJsonDocument(command).toJson(QJsonDocument::Compact) + '\n');
}

void TestSocketServer::ReadReports() {
    // An incomplete line stays buffered until its rest arrives.
    while (process_.canReadLine()) {
        const QJsonObject report = QJsonDocument::fromJson(process_.readLine()).object();
        if (report.contains("port")) port_ = report["port"].toInt();
        if (report.contains("connected")) connections.append(report);
        if (report.contains("event")) events.append(report);
    }
}
