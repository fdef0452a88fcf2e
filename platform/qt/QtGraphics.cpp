#include "QtGraphics.h"

#include <map>

#include <QApplication>
#include <QFontDatabase>
#include <QWidget>

#include "platform/Contrast.h"

namespace {

// The palette role that shows a system colour.
QPalette::ColorRole SystemRole(TColor color) {
    switch (SystemColorOf(color)) {
        case TSystemColor::Window: return QPalette::Base;  // behind a field's text
        case TSystemColor::WindowText: return QPalette::WindowText;
        case TSystemColor::BtnFace: return QPalette::Button;
        case TSystemColor::Other: break;
    }
    return QPalette::WindowText;
}

QString FindFamily(const QString& wanted) {
    const QStringList installed = QFontDatabase::families();
    if (installed.contains(wanted)) return wanted;
    for (const char* song : SongStyleFaces)
        if (installed.contains(QString::fromUtf8(song))) return QString::fromUtf8(song);
    const QStringList chinese = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
    if (!chinese.isEmpty()) return chinese.front();
    return QApplication::font().family();
}

}  // namespace

TColor PlainColorOf(const QColor& color) {
    return static_cast<TColor>(color.red() | color.green() << 8 | color.blue() << 16);
}

QColor ToQColor(TColor color) {
    if (IsSystemColor(color)) return QApplication::palette().color(SystemRole(color));
    return QColor(RedOf(color), GreenOf(color), BlueOf(color));
}

QString ResolveFamily(const std::string& name) {
    static std::map<std::string, QString> cache;
    auto it = cache.find(name);
    if (it == cache.end()) it = cache.emplace(name, FindFamily(QString::fromStdString(name))).first;
    return it->second;
}

QFont ToQFont(const TFontDesc& desc) {
    QFont font(ResolveFamily(desc.Name));
    font.setPixelSize(desc.Height);
    // Unhinted, the face's outlines are drawn as they are. Hinted automatically, the face is first
    // analysed from dozens of reference glyphs spread over a CJK font's file: about 3 MiB of it
    // read in for the few glyphs the window shows.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setBold(desc.Bold);
    return font;
}

void ApplyFont(QWidget& widget, const TFontDesc& desc, QPalette::ColorRole role) {
    widget.setFont(ToQFont(desc));
    QPalette palette = widget.palette();
    const TColor ground = PlainColorOf(palette.color(widget.backgroundRole()));
    const QColor ink = ToQColor(TextInk(desc.Color, ground, [](TColor c) { return PlainColorOf(ToQColor(c)); }));
    palette.setColor(QPalette::Active, role, ink);
    palette.setColor(QPalette::Inactive, role, ink);
    widget.setPalette(palette);
}
