/*
 * Asks for five addresses and checks that just the https and mailto ones reach onOpenUrl, in
 * order; file addresses, bare paths and empty text do not.
 */
#include "platform/device/device.h"

#include "support/online_test.h"

using DeviceTest = OnlineTest;

TEST_F(DeviceTest, OpensOnlyWebAndMailAddresses) {
    QStringList opened;
    Device::Instance().onOpenUrl.Add(Into(opened));
    for (const char* url : {"https://example.org/a", "file:///bin/sh", "/bin/sh", "", "mailto:a@example.org"}) {
        Device::Instance().OpenUrl(url);
    }
    EXPECT_EQ(opened, QStringList({"https://example.org/a", "mailto:a@example.org"}));
}
