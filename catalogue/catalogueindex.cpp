#include "catalogue/catalogue.h"
#include "catalogue/revolution.h"

namespace {

constexpr CatalogueMaker Makers[] = {
    [] { return Prism3Entry; },  [] { return Prism5Entry; },       [] { return Prism6Entry; },
    [] { return Piram4Entry; },  [] { return PentaEntry; },        [] { return Piram6Entry; },
    [] { return UTetraEntry; },  [] { return UPiram4Entry; },      [] { return UPentaEntry; },
    [] { return UPiram6Entry; }, ConeEntry,                        CylinderEntry,
    TruncatedConeEntry,          [] { return CubeEntry; },         [] { return TetraEntry; },
    [] { return OktaEntry; },    [] { return IcosaEntry; },        [] { return DodecaEntry; },
};

}

std::span<const CatalogueMaker> CatalogueSolids()
{
    return Makers;
}

std::optional<CatalogueEntry> FindCatalogueEntry(std::string_view name)
{
    // Its old name, which lessons saved before and command lines written before still use.
    if (name == "tetrahedron")
        name = TetraEntry.Name;
    for (const CatalogueMaker make : Makers)
        if (const CatalogueEntry entry = make(); name == entry.Name)
            return entry;
    return std::nullopt;
}
