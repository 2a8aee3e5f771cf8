// Test programs of the real Windows adapters run on the composition root that the shipped
// programs run on.
#include "platform/bind/PlatformPorts.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const auto ports = BindWindowsPorts();
    return RUN_ALL_TESTS();
}
