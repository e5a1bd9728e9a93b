#include "util/AtomicFile.h"

#include <QSaveFile>

namespace AtomicFile {

std::optional<QString> write(const QString &path, const QByteArray &data)
{
    // Unbuffered on purpose: Qt 6.4's buffered QSaveFile drops a short write made while
    // committing (a full disk, a quota) and renames the truncated file over the old one anyway.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    qint64 written = 0;
    while (written < data.size()) {
        const qint64 n = file.write(data.constData() + written, data.size() - written);
        if (n <= 0)
            return file.errorString(); // not committed: the temporary file goes with `file`
        written += n;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

} // namespace AtomicFile
