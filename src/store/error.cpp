/*
 * Turns the errno of a failed system call into the store's numbered error with a German
 * description, and builds the errors for a damaged file and for a link standing in place of a
 * file.
 */
#include "store/error.hpp"

#include <cerrno>

namespace velorin::store {

Error systemError(int e, const std::string& path) {
    // An empty path adds nothing; "DATV1.MED" appends " (DATV1.MED)" to the description.
    const std::string where = path.empty() ? std::string() : " (" + path + ")";
    switch (e) {
    case ENOENT:
        return Error(kFileNotFound, "Datei nicht gefunden" + where);
    case ENOTDIR:
        return Error(kPathNotFound, "Pfad nicht gefunden" + where);
    case EACCES:
    case EPERM:
    case EROFS:
        return Error(kPermissionDenied, "Zugriff verweigert" + where);
    case ENOSPC:
    case EDQUOT:
        return Error(kDiskFull, "Datenträger voll" + where);
    case EISDIR:
    case EBUSY:
    case ETXTBSY:
        return Error(kPathFileAccess, "Fehler beim Zugriff auf Pfad/Datei" + where);
    case ENAMETOOLONG:
        return Error(kBadFileName, "Dateiname oder -nummer falsch" + where);
    // Any errno not listed above, EIO among them, becomes error 57.
    default:
        return Error(kDeviceIo, "Fehler beim Lesen oder Schreiben" + where);
    }
}

Error damagedFile(const std::string& path) {
    return Error(kDamagedFile, "Datei beschädigt: " + path);
}

Error linkInPlace(const std::string& path) {
    return Error(kPathFileAccess, "Verknüpfung an Stelle einer Datei: " + path);
}

} // namespace velorin::store
