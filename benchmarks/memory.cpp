/*
 * Compares the resident memory of the process after 200 openings of the dialog with that after 20,
 * so that whatever each opening leaves behind raises the ratio.
 */
#include "benchmarks/dialogrig.h"
#include "benchmarks/figures.h"

#include <QFile>

#include <unistd.h>

namespace {

constexpr int FewOpenings = 20;
constexpr int ManyOpenings = 200;

double residentMebibytes()
{
    QFile statm("/proc/self/statm");
    require(statm.open(QIODevice::ReadOnly), "the system tells the process's memory");
    // The second number of statm counts resident pages: 51200 pages of 4096 bytes make 200 MiB.
    return statm.readAll().split(' ').value(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

} // namespace

Samples memoryGrowth()
{
    DialogRig rig;
    rig.open(ClusteredColumn);
    const QList<QRect> cells = rig.settle();
    rig.close();

    // Starts at 1 for the opening above and is kept between the two calls, so the second adds 180
    // openings.
    int openings = 1;
    const auto residentAfter = [&](int count) {
        for (; openings < count; ++openings) {
            rig.open(ClusteredColumn);
            rig.waitForPictures(cells);
            rig.close();
        }
        waitForStillScreen();
        return residentMebibytes();
    };
    const double afterFew = residentAfter(FewOpenings);
    return {{.ours = residentAfter(ManyOpenings), .floor = afterFew}};
}
