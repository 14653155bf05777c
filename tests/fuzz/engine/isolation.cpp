/*
 * Moves the process into new user, network and mount namespaces, starts the loopback interface
 * there, and turns everything mounted under / read-only except the starting folder. The user
 * namespace comes with the first step because it grants the rights that the interface and mount
 * calls need. A step that fails ends the process through require().
 */
#include "fuzz/engine/isolation.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <unistd.h>

static void require(bool done, const char *what)
{
    if (!done)
        qFatal("Will not fuzz without isolation: %s: %s", what, strerror(errno));
}

static void writeProcFile(const char *path, const QByteArray &text)
{
    // The kernel accepts an id map just once, so the text has to go out in a single unbuffered
    // write.
    QFile file(path);
    require(file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(text) == text.size(), path);
}

static void enterNamespaces()
{
    // Read before unshare(), after which the ids show as unmapped. For user 1000 the text is "0
    // 1000 1": id 0 inside is 1000 outside, for one id.
    const QByteArray user = "0 " + QByteArray::number(geteuid()) + " 1";
    const QByteArray group = "0 " + QByteArray::number(getegid()) + " 1";
    require(unshare(CLONE_NEWUSER | CLONE_NEWNET | CLONE_NEWNS) == 0, "unshare");
    // Without this the kernel refuses an unprivileged process its gid_map.
    writeProcFile("/proc/self/setgroups", "deny");
    writeProcFile("/proc/self/uid_map", user);
    writeProcFile("/proc/self/gid_map", group);
}

static void startLoopback()
{
    ifreq request{};
    qstrcpy(request.ifr_name, "lo");
    request.ifr_flags = IFF_UP;
    const int control = socket(AF_INET, SOCK_DGRAM, 0);
    require(ioctl(control, SIOCSIFFLAGS, &request) == 0, "loopback");
    close(control);
}

static void protectAllBut(const QByteArray &folder)
{
    mount_attr readOnly{};
    readOnly.attr_set = MOUNT_ATTR_RDONLY;
    mount_attr writable{};
    writable.attr_clr = MOUNT_ATTR_RDONLY;
    // The bind mount gives the folder a mount of its own, whose read-only flag can then be cleared
    // separately. chdir() enters that new mount; the old working directory still lies on the
    // read-only one.
    require(mount(folder, folder, nullptr, MS_BIND, nullptr) == 0
                && mount_setattr(AT_FDCWD, "/", AT_RECURSIVE, &readOnly, sizeof readOnly) == 0
                && mount_setattr(AT_FDCWD, folder, 0, &writable, sizeof writable) == 0 && chdir(folder) == 0,
            "mount");
}

void isolateProcess()
{
    const QByteArray folder = QFile::encodeName(QDir::currentPath());
    enterNamespaces();
    startLoopback();
    protectAllBut(folder);
    qputenv("TMPDIR", folder);
    // A call may open a pane, and with it the browser. A resolver can be reached without a network.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-dev-shm-usage --proxy-server=127.0.0.1:9");
}
