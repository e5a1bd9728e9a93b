#include <QCoreApplication>
#include <QNetworkProxy>

#include <gtest/gtest.h>

// The checker needs an application object and its event loop.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The local feed server must be reached directly, whatever proxy the environment names.
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
