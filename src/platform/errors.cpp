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
    case EDQUOT: return errc::kDiskFull;
    case ENAMETOOLONG:
    case EINVAL: return errc::kBadFileName;
    default: return errc::kInternal;
  }
}

}  // namespace tabulon
