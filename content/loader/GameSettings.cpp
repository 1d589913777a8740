/*
 * Reads the play settings and checks each against its accepted values, throwing at the first fault
 * so that a caller gets a full set or none.
 */
#include "content/loader/GameSettings.h"

#include "content/loader/JsonFile.h"

GameSettings ReadGameSettings(const std::filesystem::path& file) {
    const JsonReader r(file.string());
    const nlohmann::json doc = ReadJsonFile(file);
    GameSettings settings;
    settings.drawMode = r.String(r.Member(doc, "drawMode", ""), "drawMode");
    if (settings.drawMode != "DrawTogether" && settings.drawMode != "DrawOneByOne")
        r.Fail("drawMode", "unknown draw mode \"" + settings.drawMode + "\" (DrawTogether or DrawOneByOne)");
    settings.rackSpace = r.Float(r.Member(doc, "rackSpace", ""), "rackSpace");
    // Both ends are accepted: 1 and 3 pass, 0.9 and 3.1 do not.
    if (settings.rackSpace < 1 || settings.rackSpace > 3) r.Fail("rackSpace", "is outside 1..3");
    return settings;
}
