/*
 * Reads the commodity file into one shared list of templates and answers trade questions for
 * templates and lots alike. The first request for the list, made directly or through
 * getTemplate(), runs load(), which fills a template from each record with readProperties() and
 * readPicture(). A lot finds its template again by templateNumber, and getImage() relies on that
 * when the lot has no picture yet.
 */
#include "definitions/commodity/CommodityDefinition.h"

#include <cmath>

#include "core/Number.h"
#include "core/StaticReset.h"
#include "core/Trace.h"
#include "definitions/SceneImage.h"
#include "qor/flash/display/Image.h"

namespace definitions::commodity {

std::shared_ptr<std::vector<CommodityDefinition::Ptr>> CommodityDefinition::_allCommodities;
CORE_RESET(CommodityDefinition::reset);

void CommodityDefinition::reset() { _allCommodities.reset(); }

// Reads the template's im field rather than calling its getImage(): a template without a picture
// would find itself here and recurse without end. The result is null if neither has one.
CommodityDefinition::ImagePtr CommodityDefinition::getImage() {
    if (!im)
        if (Ptr original = getTemplate(templateNumber)) im = original->im;
    return im;
}

bool CommodityDefinition::canBuy() const { return runningPlayerTradeSkill() >= tradeLevel(); }

bool CommodityDefinition::availableInSolarSystem(int solarSystem) const {
    return solarSystems.empty() || solarSystems.find(std::to_string(solarSystem)) != std::string::npos;
}

// The price is the same in every system, whatever solarSystemPricing holds.
double CommodityDefinition::solarSystemPriceMult(int) const { return 1.0; }

// The reference is good only until reset() or another load() replaces the list.
const std::vector<CommodityDefinition::Ptr>& CommodityDefinition::allCommodities() {
    if (!_allCommodities) load();
    return *_allCommodities;
}

CommodityDefinition::Ptr CommodityDefinition::getTemplate(int number) {
    for (const Ptr& t : allCommodities())
        if (t->templateNumber == number) return t;
    return nullptr;
}

// The product is cut to a whole number before the floor of 1 applies: level 10 gives 6.25 and so
// 6, while level 1 gives 0.625, then 0, and ends as 1.
int CommodityDefinition::transformTradeLevel(int level) { return std::max(1, core::toInt32(level * 0.625)); }

void CommodityDefinition::load() {
    // A new list at once, so that a missing file is not read again.
    _allCommodities = std::make_shared<std::vector<Ptr>>();
    DefinitionFile::scanTemplates(FILE_NAME, [](int position, const core::DynMap& record) {
        auto commodity = std::make_shared<CommodityDefinition>();
        commodity->templateNumber = position;
        commodity->readProperties(*getExtraData(record), position);
        commodity->readPicture(record, position);
        _allCommodities->push_back(commodity);
    });
}

// A missing key leaves the field at its default. Only the first four keys are traced when absent;
// the rest are optional.
void CommodityDefinition::readProperties(const core::DynMap& properties, int position) {
    const std::string at = std::to_string(position);
    if (const std::string* text = DefinitionFile::find(properties, "name")) name = *text;
    else CORE_TRACE("could not find name for commodity " + at);
    if (const std::string* text = DefinitionFile::find(properties, "shortname")) shortName = *text;
    else CORE_TRACE("could not find shortname for commodity " + at);
    if (const std::string* text = DefinitionFile::find(properties, "price")) price = DefinitionFile::readInt(*text);
    else CORE_TRACE("could not find price for commodity: " + at);
    if (const std::string* text = DefinitionFile::find(properties, "tradelevel"))
        tradeSkillLevel = transformTradeLevel(DefinitionFile::readInt(*text));
    else CORE_TRACE("could not find trade skill level: " + at);
    if (const std::string* text = DefinitionFile::find(properties, "illegal")) illegal = *text == "true";
    if (const std::string* text = DefinitionFile::find(properties, "rarity")) rarity = DefinitionFile::readTruncated(*text);
    // Only the exact text "false" clears the mark, whereas illegal above needs the exact text
    // "true".
    if (const std::string* text = DefinitionFile::find(properties, "buyable")) buyable = *text != "false";
    if (const std::string* text = DefinitionFile::find(properties, "solarsystems")) solarSystems = *text;
    if (const std::string* text = DefinitionFile::find(properties, "solarsystempricing")) solarSystemPricing = *text;
}

void CommodityDefinition::readPicture(const core::DynMap& record, int position) {
    auto picture = std::make_shared<definitions::SceneImage>();
    picture->applyHash(record, 0);
    if (picture->im) im = picture->im;
    else CORE_TRACE("null commodity image: " + std::to_string(position));
}

CORE_REGISTER(CommodityDefinition) {
    // The picture is a field but is left out of the saved names, so a lot read back fetches it
    // through getImage().
    CORE_ADD_FIELDS(CommodityDefinition, amount, paidPrice, tradeSkillLevel, templateNumber, im, illegal, buyable,
                    solarSystems, solarSystemPricing, infected)
    b.save({"amount", "paidPrice", "tradeSkillLevel", "name", "templateNumber", "illegal", "rarity", "buyable",
            "solarSystems", "solarSystemPricing", "price", "shortName", "infected"});
}

}  // namespace definitions::commodity
