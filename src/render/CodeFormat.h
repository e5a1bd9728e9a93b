#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// Export formats. Raw values are stored in the settings; labels are shown, never stored.
enum class CodeFormat { svg, react, reactNative, vue };

namespace CodeFormats {
inline constexpr std::array<CodeFormat, 4> all{CodeFormat::svg, CodeFormat::react,
                                               CodeFormat::reactNative, CodeFormat::vue};

QString raw(CodeFormat format);
QString label(CodeFormat format);
std::optional<CodeFormat> fromRaw(QStringView text);

struct Code {
    QString ext;  // without the dot
    QString text;
};

// The finished SVG text wrapped as a component for the format. Never fails.
Code code(CodeFormat format, const QString &name, const QString &svg);
// Icon name to component-name stem: arrow-left -> ArrowLeft.
QString pascal(const QString &name);
// stroke-width -> strokeWidth, everywhere in the text.
QString camelAttrs(const QString &text);
} // namespace CodeFormats
