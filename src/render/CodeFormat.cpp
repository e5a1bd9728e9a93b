#include "render/CodeFormat.h"

namespace CodeFormats {

QString raw(CodeFormat format)
{
    switch (format) {
    case CodeFormat::svg: return QStringLiteral("svg");
    case CodeFormat::react: return QStringLiteral("react");
    case CodeFormat::reactNative: return QStringLiteral("react-native");
    case CodeFormat::vue: return QStringLiteral("vue");
    }
    return {};
}

QString label(CodeFormat format)
{
    switch (format) {
    case CodeFormat::svg: return QStringLiteral("SVG");
    case CodeFormat::react: return QStringLiteral("React");
    case CodeFormat::reactNative: return QStringLiteral("React Native");
    case CodeFormat::vue: return QStringLiteral("Vue");
    }
    return {};
}

std::optional<CodeFormat> fromRaw(QStringView text)
{
    for (CodeFormat f : all)
        if (text == raw(f))
            return f;
    return std::nullopt;
}

} // namespace CodeFormats
