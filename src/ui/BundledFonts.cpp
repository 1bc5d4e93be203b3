#include "BundledFonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QResource>

namespace hoofnote::ui {

namespace {

// The font's bytes: the resource itself where it is stored as it is, else a decompressed copy.
QByteArray fontBytes(const QString& path) {
    const QResource resource(path);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression)
        return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size());
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

BundledFonts::BundledFonts(QObject* parent) : QObject(parent) {
    // The system's fonts are read at the database's first use, the app's among them in no set order,
    // and of two with one family and style the last read draws. Read first, a system copy of the
    // typeface gives way to the bundled weights: the same on every device, drawn from the program's
    // own pages rather than from a file mapped again by each thread that draws text.
    (void)QFontDatabase::families();
    for (const char* weight : {"Regular", "Medium", "SemiBold", "Bold"}) {
        const QString path = QStringLiteral(":/hoofnote/fonts/Inter-%1.otf").arg(QLatin1String(weight));
        const int id = QFontDatabase::addApplicationFontFromData(fontBytes(path));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (id < 0 || families.isEmpty()) {
            qWarning("BundledFonts: cannot load %s", qPrintable(path));
            continue;
        }
        if (m_family.isEmpty()) m_family = families.first();
    }
}

} // namespace hoofnote::ui
