/*
 * Turns property values into pictures and colours. Malformed or unknown values raise an Exception
 * instead of returning a default.
 */
#include "PropertyConversions.h"

#include "SkinPictures.h"
#include "framework/Exception.h"

#include <map>
#include <string>

namespace orvo::skin {

Bitmap PictureFromProperty(const PropertyValue& value) {
    Bitmap picture(0, 0, 24);
    // Binary values are picture file bytes: empty bytes give an empty picture, and anything else
    // is decoded and forced to 24 bits per pixel.
    if (value.kind == PropertyValue::Kind::Binary) {
        if (value.bytes.empty()) return picture;
        std::string_view data(reinterpret_cast<const char*>(value.bytes.data()), value.bytes.size());
        if (!picture.loadFromData(data)) throw Exception("Picture data cannot be read");
        picture.setBitsPerPixel(24);
        return picture;
    }
    // Any other kind is taken as a name and resolved by LoadSkinPicture.
    const std::string& name = value.asString();
    if (name.empty()) return picture;
    if (!LoadSkinPicture(name, picture)) throw Exception("Picture " + name + " cannot be read");
    return picture;
}

Color ColorFromProperty(const PropertyValue& value) {
    // Integers are used as the colour directly; every other kind is looked up by name.
    if (value.kind == PropertyValue::Kind::Integer) return static_cast<Color>(value.integer);
    static const std::map<std::string, Color> names = {
        {"clFuchsia", clFuchsia}, {"clBlack", clBlack},   {"clWhite", clWhite}, {"clLime", clLime},
        {"clBlue", clBlue},       {"clRed", clRed},       {"clGray", clGray},   {"clSilver", clSilver},
        {"clBtnFace", clBtnFace}, {"clWindow", clWindow}, {"clNone", clNone},
    };
    auto it = names.find(value.asString());
    // A name not in the table raises.
    if (it == names.end()) throw Exception("Unknown colour " + value.asString());
    return it->second;
}

} // namespace orvo::skin
