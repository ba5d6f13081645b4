#include "platform/errors.h"

#include <cerrno>

namespace tabulon {

int errorNumberForErrno(int err) {
  switch (err) {
    case ENOENT: return errc::kFileNotFound;
    case ENOTDIR: return errc::kPathNotFound;
    case EACCES:
    case EPERM:
    case EROFS: return errc::kPermissionDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return errc::kDiskFull;  // also a write beyond the file size limit
    case EISDIR:
    case ELOOP:
    case ENXIO:
    case ENODEV: return errc::kNotAFile;
    case EIO: return errc::kDeviceIo;
    case EMFILE:
    case ENFILE: return errc::kTooManyFiles;
    case ENAMETOOLONG:
    case EINVAL: return errc::kBadFileName;
    default: return errc::kInternal;
  }
}

}  // namespace tabulon
