// The application object of the bench programs: offscreen unless told otherwise, with the
// build's own class registry, and C number formatting for what they print.
#pragma once

#include <QApplication>
#include <QtGlobal>
#include <clocale>

namespace bench {

namespace detail {
// A base of BenchApplication so that the environment is set before QApplication reads it.
struct BenchEnvironment {
    BenchEnvironment()
    {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        if (!qEnvironmentVariableIsSet("TARVOLIN_CLASS_REGISTRY"))
            qputenv("TARVOLIN_CLASS_REGISTRY", TARVOLIN_BENCH_REGISTRY);
    }
};
}  // namespace detail

class BenchApplication : private detail::BenchEnvironment, public QApplication {
public:
    BenchApplication(int& argc, char** argv) : QApplication(argc, argv)
    {
        std::setlocale(LC_NUMERIC, "C");
    }
};

}  // namespace bench
