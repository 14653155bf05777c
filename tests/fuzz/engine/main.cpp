/*
 * Connects FUZZ_TARGET to libFuzzer's entry points. Initialization isolates the process before it
 * creates the host application and the target, and later inputs run on that same target. The
 * custom mutator changes inputs with pieces of the target's seed.json.
 */
#include "fuzz/engine/isolation.h"
#include "fuzz/engine/jsonmutator.h"
#include "fuzz/pagecalltarget.h"
#include "fuzz/replytarget.h"
#include "standin/host/core/hostapplication.h"
#include "support/headlessprocess.h"

#include <QFile>
#include <QScopeGuard>

using Target = FUZZ_TARGET;

static Target &target()
{
    // libFuzzer ends with exit(), which destroys a thread's objects first: the host, and then the add-in's statics.
    thread_local const auto unload = qScopeGuard(destroyAddInStatics);
    thread_local Target instance;
    return instance;
}

extern "C" int LLVMFuzzerInitialize(int *, char ***argv)
{
    // Must stay first: unshare() refuses a new user namespace to a process that already has
    // several threads.
    isolateProcess();
    static const HeadlessProcess process;
    static int argc = 1;
    new standin::HostApplication(argc, *argv);
    target();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    target().run(QByteArray(reinterpret_cast<const char *>(data), int(size)));
    // The abort makes libFuzzer treat a failed expectation as a crash and keep the input.
    if (testing::Test::HasFailure())
        std::abort();
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t *data, size_t size, size_t maxSize, unsigned int randomSeed)
{
    static JsonMutator mutator = [] {
        QFile seed(QString(Target::Inputs) + "seed.json");
        if (!seed.open(QIODevice::ReadOnly))
            qFatal("Cannot read %s", qPrintable(seed.fileName()));
        return JsonMutator(seed.readAll());
    }();
    const QByteArray mutated = mutator.mutate(QByteArray(reinterpret_cast<const char *>(data), int(size)), randomSeed);
    // A result that does not fit is dropped; data still holds the old input.
    if (size_t(mutated.size()) > maxSize)
        return size;
    std::copy(mutated.begin(), mutated.end(), data);
    return mutated.size();
}
