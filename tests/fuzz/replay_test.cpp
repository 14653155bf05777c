/*
 * Runs every file in the input folders of both fuzz targets as an ordinary test, in turn on one
 * target object per folder, and fails when a folder is empty.
 */
#include "fuzz/pagecalltarget.h"
#include "fuzz/replytarget.h"

#include <QDir>

template<typename Target>
static void replay()
{
    Target target;
    const QFileInfoList inputs = QDir(Target::Inputs).entryInfoList(QDir::Files);
    ASSERT_FALSE(inputs.isEmpty());
    for (const QFileInfo &input : inputs) {
        SCOPED_TRACE(qPrintable(input.fileName()));
        QFile file(input.filePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        target.run(file.readAll());
    }
}

TEST(FuzzReplay, RepliesAndTags)
{
    replay<ReplyTarget>();
}

TEST(FuzzReplay, PageCalls)
{
    replay<PageCallTarget>();
}
