#pragma once

#include <QString>

namespace BrelinsDatas {

/// What the maker's back end knows this device by, kept in the preference store. Each is empty until it is set.
class BrelinDeviceDatas {
public:
    static BrelinDeviceDatas& Instance();

    QString Device_Id() const;
    QString CountryCode() const;
    QString CountryName() const;
    void SetDevice_Id(const QString& id);
    void SetCountry(const QString& code, const QString& name);
};

/// The installation's account at the maker's back end.
class BrelinAccountDatas {
public:
    static constexpr int kNoUser = -1;

    static BrelinAccountDatas& Instance();

    /// Kept in the preference store.
    int UserId() const;
    void SetUserId(int id);

    /// Whether a registration or a login has succeeded in this run.
    bool IsLogin = false;
};

}  // namespace BrelinsDatas
