/*
 * Fills a registration body as it is constructed, from Device and BrelinDeviceDatas. The values
 * are a snapshot, so the device id and country must be stored before the request is built.
 */
#include "services/maker_api/brelin_messages.h"

#include "platform/device/device.h"
#include "services/maker_api/brelin_device_datas.h"

BrelinsDatas::BrelinDeviceRequest::BrelinDeviceRequest() {
    const Device& device = Device::Instance();
    gameId = device.PackageId();
    platform = device.IsIos() ? 1 : 0;
    appVersion = device.AppVersion();
    deviceName = device.Name();
    deviceOS = device.OperatingSystem();
    deviceModel = device.Model();

    const BrelinDeviceDatas& identity = BrelinDeviceDatas::Instance();
    deviceId = identity.Device_Id();
    countryCode = identity.CountryCode();
    countryName = identity.CountryName();
}
