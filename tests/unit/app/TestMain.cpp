#include <QGuiApplication>

#include <gtest/gtest.h>

// The model needs an event loop for its timers and to publish a load on this thread.
int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
