#pragma once
// A file or folder made unwritable for the tests' own user while the object lives. File modes do
// not bind root, which these tests often run as: root gets the immutable attribute instead, which
// binds it (a folder's entries then cannot be added, removed or renamed; its files stay as their
// own modes say). Where that attribute is not to be had (no CAP_LINUX_IMMUTABLE, or a file system
// without it) locked() is false and the test has nothing to check.

#include <QFile>
#include <QString>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillory::tests {

class LockedPath {
public:
    explicit LockedPath(const QString& path) : path_(QFile::encodeName(path)) {
        struct stat info {};
        if (::stat(path_.constData(), &info) != 0) return;
        mode_ = info.st_mode & 07777;
        locked_ = ::geteuid() == 0 ? SetImmutable(true) : ::chmod(path_.constData(), mode_ & ~0222) == 0;
    }
    ~LockedPath() {
        if (!locked_) return;
        if (::geteuid() == 0) {
            SetImmutable(false);
        } else {
            ::chmod(path_.constData(), mode_);
        }
    }
    LockedPath(const LockedPath&) = delete;
    LockedPath& operator=(const LockedPath&) = delete;

    bool locked() const { return locked_; }

private:
    bool SetImmutable(bool on) const {
        const int fd = ::open(path_.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(fd);
        return done;
    }

    QByteArray path_;
    mode_t mode_ = 0;
    bool locked_ = false;
};

}  // namespace quillory::tests
