#pragma once

#include <QString>
#include <optional>

namespace VelNet {

/// What the event service knows this installation by, kept in the preference store.
class AccountManager {
public:
    static AccountManager& Instance();

    std::optional<QString> DeviceId() const;
    void SetDeviceId(const QString& id);
    /// The number that the service gave the installation; -1 before it has.
    int Code() const;
    void SetCode(int code);
    std::optional<QString> FcmToken() const;
    QString Platform() const;
};

}  // namespace VelNet
