/*
 * Runs the GoogleTest suites without a display: the offscreen platform is set before the
 * application starts, when Qt reads it.
 */
#include <gtest/gtest.h>

#include "platform/engine/application.h"
#include "platform/engine/log.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    Application application(argc, argv);
    Log::Install(qEnvironmentVariableIsSet("BILLIARDS_VERBOSE") ? Log::Level::Info : Log::Level::Silent);
    return RUN_ALL_TESTS();
}
