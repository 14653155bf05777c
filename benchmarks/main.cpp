/*
 * Runs the benchmarks and prints a line of JSON for each figure, with the two medians, their ratio
 * and the limit. The program plays two roles. As the parent it starts itself again as a child for
 * each figure and gathers the numbers that the children print. As a child, told so by the samples
 * option, it starts the host application, measures one figure and prints its samples. Names on the
 * command line choose the figures and their order; without names the whole table is run.
 */
#include "benchmarks/figures.h"
#include "standin/host/core/hostapplication.h"
#include "support/headlessprocess.h"
#include "support/testhost.h"

#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace {

struct Figure
{
    const char *name;
    Samples (*measure)();
    // Printed beside the ratio of ours to floor. Nothing here compares the two, and the exit code
    // does not depend on them.
    double limit;
    const char *unit;
    /// More than one for a figure of which a process yields a single sample.
    int processes = 1;
};

constexpr Figure Figures[] = {
    {"first_screen_cold", firstScreenCold, 1.3, "ms"}, {"first_screen_warm", firstScreenWarm, 1.5, "ms"},
    {"scroll_frame", scrollFrame, 1.2, "ms"},          {"batch_1000", batchOfThousand, 1.5, "ms"},
    {"batch_growth", batchGrowth, 4.6, "ms"},          {"page_call", pageCall, 1.5, "ms"},
    {"idle_cpu", idleCpu, 0.01, "% of one core"},      {"memory_growth", memoryGrowth, 1.05, "MiB", 3},
};

/// Has this process measure one figure and print its samples, a line each.
constexpr char SamplesOption[] = "--samples";

const Figure &figureNamed(const QString &name)
{
    QStringList known;
    for (const Figure &figure : Figures) {
        if (name == figure.name)
            return figure;
        // By the time the loop ends without a match, this list holds the whole table for the error
        // message.
        known << figure.name;
    }
    throw std::runtime_error(QString("no figure is named %1; there are %2").arg(name, known.join(", ")).toStdString());
}

void printSamples(const Figure &figure, int argc, char **argv)
{
    // The support code reports through GoogleTest, which would carry on.
    GTEST_FLAG_SET(throw_on_failure, true);
    const HeadlessProcess process;
    const standin::HostApplication application(argc, argv);
    QTextStream output(stdout);
    for (const Sample &sample : figure.measure())
        output << sample.ours << ' ' << sample.floor << Qt::endl;
}

Samples samplesFromChild(const Figure &figure)
{
    ChildProcess child;
    child.start(QCoreApplication::applicationFilePath(), {SamplesOption, figure.name});
    // The -1 waits without a time limit, since a figure may take long.
    child.waitForFinished(-1);
    // UnknownError is what QProcess reports when nothing has gone wrong. A failed start or a crash
    // shows as another value, whatever the exit code says.
    if (child.error() != QProcess::UnknownError || child.exitCode() != EXIT_SUCCESS)
        throw std::runtime_error(figure.name + (" failed\n" + child.readAllStandardError()).toStdString());

    Samples samples;
    for (const QByteArray &line : child.readAllStandardOutput().trimmed().split('\n')) {
        const QByteArrayList numbers = line.split(' ');
        // A line "12.5 10" becomes 12.5 for ours and 10 for the floor.
        samples.append({numbers.value(0).toDouble(), numbers.value(1).toDouble()});
    }
    return samples;
}

double median(Samples samples, double Sample::*side)
{
    // Sorts its own copy by one side, so the two medians of a figure may come from different
    // rounds.
    std::ranges::sort(samples, {}, side);
    // Needs at least one sample. Of 7 it takes index 3 twice, of 4 the mean of indexes 1 and 2.
    return (samples[(samples.size() - 1) / 2].*side + samples[samples.size() / 2].*side) / 2;
}

void printFigure(const Figure &figure)
{
    Samples samples;
    for (int process = 0; process < figure.processes; ++process)
        samples += samplesFromChild(figure);
    const double ours = median(samples, &Sample::ours);
    const double floor = median(samples, &Sample::floor);

    // Streams write numbers the same way in every locale.
    QTextStream output(stdout);
    output.setRealNumberPrecision(4);
    output << R"({"name": ")" << figure.name << R"(", "ours": )" << ours << R"(, "floor": )" << floor
           << R"(, "ratio": )" << ours / floor << R"(, "limit": )" << figure.limit << R"(, "unit": ")" << figure.unit
           << "\"}\n";
}

void printFigures(int argc, char **argv)
{
    // The parent needs an application object just for its arguments and its own path; the host is
    // left to the children.
    const QCoreApplication application(argc, argv);
    std::vector<Figure> chosen;
    for (const QString &name : QCoreApplication::arguments().mid(1))
        chosen.push_back(figureNamed(name));
    if (chosen.empty())
        chosen.assign(std::begin(Figures), std::end(Figures));
    std::ranges::for_each(chosen, printFigure);
}

} // namespace

int main(int argc, char **argv)
{
    try {
        // Decided before there is any application object, because the two roles create different
        // kinds.
        if (argc == 3 && qstrcmp(argv[1], SamplesOption) == 0)
            printSamples(figureNamed(argv[2]), argc, argv);
        else
            printFigures(argc, argv);
        return EXIT_SUCCESS;
    } catch (const std::exception &error) {
        std::fprintf(stderr, "plotbay-bench: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
