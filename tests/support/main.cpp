#include "standin/host/core/hostapplication.h"
#include "support/headlessprocess.h"

#include <gmock/gmock.h>

int main(int argc, char **argv)
{
    testing::InitGoogleMock(&argc, argv);
    // CTest lists the tests without the suppressions that an application object would need.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    const HeadlessProcess process;
    const standin::HostApplication application(argc, argv);
    const int result = RUN_ALL_TESTS();
    destroyAddInStatics();
    return result;
}
