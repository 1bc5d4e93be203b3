/*
 * Feeds posed figures and painted images to Qt Quick 3D. The geometry sets up its vertex layout,
 * indices and bounds once, then each new pose replaces only the vertex bytes and asks for a
 * redraw. The texture class turns an image into RGBA bytes, either a runner's atlas that belongs
 * to one texture or a course picture whose bytes several textures share through a static table of
 * weak pointers.
 */
#include "simulation/horse/RunnerGeometry.h"

#include "simulation/horse/CourseTextures.h"

#include <QRegularExpression>
#include <cstring>
#include <map>

namespace hn::sim {

RunnerGeometry::RunnerGeometry(QQuick3DObject* parent) : QQuick3DGeometry(parent) {
    // The offsets below must follow FigureVertex: eight packed floats make 32 bytes, with the
    // normal at byte 12 and the atlas coordinates at byte 24.
    setStride(sizeof(FigureVertex));
    setPrimitiveType(PrimitiveType::Triangles);
    addAttribute(Attribute::PositionSemantic, 0, Attribute::F32Type);
    addAttribute(Attribute::NormalSemantic, 3 * sizeof(float), Attribute::F32Type);
    addAttribute(Attribute::TexCoord0Semantic, 6 * sizeof(float), Attribute::F32Type);
    addAttribute(Attribute::IndexSemantic, 0, Attribute::U16Type);
    const auto& indices = m_figure.indices();
    // Indices are uploaded only here, so posing may move vertices but must not change their number
    // or order.
    setIndexData(QByteArray(reinterpret_cast<const char*>(indices.data()),
                            static_cast<qsizetype>(indices.size() * sizeof(quint16))));
    setBounds(m_figure.boundsMin(), m_figure.boundsMax());
    setPose(Motion::Stand, 0);
}

void RunnerGeometry::setPose(Motion motion, float cycles) {
    m_figure.pose(motion, cycles);
    const auto& v = m_figure.vertices();
    m_vertices.resize(static_cast<qsizetype>(v.size() * sizeof(FigureVertex)));
    std::memcpy(m_vertices.data(), v.data(), static_cast<std::size_t>(m_vertices.size()));
    setVertexData(m_vertices);
    update();
}

AtlasTexture::AtlasTexture(QQuick3DObject* parent) : QQuick3DTextureData(parent) {}

void AtlasTexture::setRunner(const QVariantMap& row) {
    // An unchanged row skips the repaint and the signal. An empty row on a new texture equals the
    // initial value, so it paints nothing.
    if (row == m_runner) return;
    m_runner = row;
    setImage(paintAtlas(lookOf(runnerOfRow(row))));
    emit runnerChanged();
}

AtlasTexture::Upload AtlasTexture::upload(const QImage& image) {
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    // The byte array copies the pixels, because rgba is gone after the return. Transparency is
    // judged by the top-left pixel alone, so a cut-out picture must leave that corner see-through
    // to be blended.
    return {rgba.size(), QByteArray(reinterpret_cast<const char*>(rgba.constBits()), rgba.sizeInBytes()),
            rgba.hasAlphaChannel() && rgba.pixelColor(0, 0).alpha() < 255};
}

void AtlasTexture::show(const Upload& u) {
    setSize(u.size);
    setFormat(Format::RGBA8);
    setHasTransparency(u.transparent);
    setTextureData(u.bytes);
}

void AtlasTexture::setImage(const QImage& image) {
    // Lets go of any course picture; its bytes are freed once no other texture holds them.
    m_shared.reset();
    show(upload(image));
}

} // namespace hn::sim

namespace hn::sim {

void AtlasTexture::setPicture(const QString& name) {
    static const std::pair<const char*, CoursePicture> kNames[] = {
        {"Turf", CoursePicture::Turf},
        {"AllWeather", CoursePicture::AllWeather},
        {"Grass", CoursePicture::Grass},
        {"Sky", CoursePicture::Sky},
        {"Woodline", CoursePicture::Woodline},
        {"BrandBoard", CoursePicture::BrandBoard},
        {"BookmakerBoard", CoursePicture::BookmakerBoard},
        {"ThirdBoard", CoursePicture::ThirdBoard},
        {"PostDisc", CoursePicture::PostDisc},
        {"Birch", CoursePicture::Birch},
        {"Gorse", CoursePicture::Gorse},
        {"Shadow", CoursePicture::Shadow},
        {"Crowd", CoursePicture::Crowd},
    };
    // Each picture is drawn once and shared while any texture shows it: the live scene makes a
    // section's ground again each time the camera moves on, and drawing grass takes a while.
    static std::map<QString, std::weak_ptr<const Upload>> drawn;
    m_picture = name;
    // A new name gets an empty entry here and an unused picture has an expired one; both lock to
    // null and lead to drawing.
    std::shared_ptr<const Upload> shared = drawn[name].lock();
    if (!shared) {
        QImage image;
        // Accepts 1 to 99 without a leading zero: Furlong12 gives 12, while Furlong0 and
        // Furlong100 do not match.
        static const QRegularExpression furlong(QStringLiteral("^Furlong([1-9][0-9]?)$"));
        if (const QRegularExpressionMatch m = furlong.match(name); m.hasMatch())
            image = furlongBoard(m.captured(1).toInt());
        for (const auto& [key, picture] : kNames)
            if (name == QLatin1String(key)) image = coursePicture(picture);
        // An unknown name leaves the image null, so nothing is stored and the texture keeps what
        // it showed.
        if (!image.isNull()) {
            shared = std::make_shared<const Upload>(upload(image));
            drawn[name] = shared;
        }
    }
    if (shared) {
        // The table holds only weak pointers, so this member is what keeps the bytes alive after
        // the call.
        m_shared = shared;
        show(*shared);
    }
    emit pictureChanged();
}

} // namespace hn::sim
