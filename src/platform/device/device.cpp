/*
 * Answers questions about the machine from Qt, the C library and the settings, and passes on
 * requests such as copying text or opening an address. Where an override exists for an answer, it
 * is read on each call before the system is asked, so a change to it takes effect at once.
 * Requests to vibrate or to open an address are raised as events, and an accepted address goes on
 * to the desktop only when the game runs on a real one.
 */
#include "platform/device/device.h"

#include <unistd.h>

#include <QClipboard>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLocale>
#include <QNetworkInformation>
#include <QScreen>
#include <QStandardPaths>
#include <QSysInfo>
#include <QUrl>

#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/net/http.h"
#include "platform/storage/settings.h"

namespace {

constexpr int kUniqueIdBytes = 16;
constexpr qint64 kBytesPerMegabyte = 1024 * 1024;

bool HasDesktop() {
    return QGuiApplication::platformName() != "offscreen" && !World::Current().Options().steppedByHand;
}

}  // namespace

Device& Device::Instance() {
    return World::Local<Device>();
}

QString Device::PackageId() const {
    return Settings::Text("packageId");
}

QString Device::AppVersion() const {
    return QCoreApplication::applicationVersion();
}

// Hashes the package and machine ids together and keeps 16 of the 32 bytes, written as 32 hex
// digits. Without a machine id the host name takes its place, and renaming the host then changes
// the result.
QString Device::UniqueId() const {
    const QByteArray machineId = QSysInfo::machineUniqueId();
    const QByteArray seed = PackageId().toUtf8() + (machineId.isEmpty() ? Name().toUtf8() : machineId);
    return QString::fromLatin1(QCryptographicHash::hash(seed, QCryptographicHash::Sha256).left(kUniqueIdBytes).toHex());
}

QString Device::Name() const {
    return QSysInfo::machineHostName();
}

QString Device::Model() const {
    return QSysInfo::currentCpuArchitecture();
}

QString Device::OperatingSystem() const {
    return QSysInfo::prettyProductName();
}

bool Device::IsPhone() const {
    return IsIos() || QSysInfo::productType() == "android";
}

bool Device::IsIos() const {
    return QSysInfo::productType() == "ios";
}

QSize Device::ScreenPixels() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Qt gives the size in device-independent units: 1280 by 720 at a ratio of 2 is 2560 by 1440
    // pixels.
    return screen ? screen->size() * screen->devicePixelRatio() : QSize(0, 0);
}

int Device::MemoryMegabytes() const {
    return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / kBytesPerMegabyte);
}

QString Device::SystemLanguage() const {
    if (overrides.systemLanguage) return *overrides.systemLanguage;
    const QLocale::Language language = QLocale::system().language();
    return QLocale::languageToString(language == QLocale::C ? QLocale::English : language);
}

QString Device::CountryCode() const {
    return overrides.countryCode.value_or(QLocale::territoryToCode(QLocale::system().territory()));
}

QString Device::CountryName() const {
    // Starts from CountryCode, so an override of the code also decides the name.
    const QLocale::Territory territory = QLocale::codeToTerritory(CountryCode());
    return territory == QLocale::AnyTerritory ? QString() : QLocale::territoryToString(territory);
}

void Device::RequestAdvertisingId(Callback<std::optional<QString>> answer) {
    answer.Post(overrides.advertisingId);
}

void Device::WatchNetwork() {
    watchingNetwork_ = QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
}

bool Device::IsNetworkReachable() const {
    if (overrides.networkReachable) return *overrides.networkReachable;
    // The flag is tested first because there is no instance to ask until a backend has loaded.
    // Only Disconnected counts as offline; an unknown state does not.
    return !watchingNetwork_ ||
           QNetworkInformation::instance()->reachability() != QNetworkInformation::Reachability::Disconnected;
}

void Device::Vibrate(int milliseconds) {
    onVibrate(milliseconds);
}

bool Device::IsPackageInstalled(const QString& packageId) const {
    if (overrides.installedPackages.contains(packageId)) return true;
    // A slash would let the id lead out of the applications folder, and an empty id would look for
    // a file named just ".desktop".
    if (packageId.isEmpty() || packageId.contains('/')) return false;
    return !QStandardPaths::locate(QStandardPaths::ApplicationsLocation, packageId + ".desktop").isEmpty();
}

void Device::CopyToClipboard(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

void Device::OpenUrl(const QString& url) {
    if (url.isEmpty()) return;
    if (!Http::IsWebAddress(url) && !url.startsWith("mailto:")) {
        Log::Warning("Refused to open " + url);
        return;
    }
    onOpenUrl(url);
    if (HasDesktop()) QDesktopServices::openUrl(QUrl(url));
}
