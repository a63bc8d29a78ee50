/*
 * Collects the catalogue's eighteen solids as makers and finds one by its name. Fifteen makers
 * hand back fixed polyhedron entries, while the cone, cylinder and truncated cone run a generator
 * on each call. A former name is turned into today's name before the search.
 */
#include "catalogue/catalogue.h"
#include "catalogue/revolution.h"
#include <utility>

namespace {

// A revolution maker overwrites the shared generated buffers, so an entry from one of them stays
// good only until another of them runs.
constexpr CatalogueMaker Makers[] = {
    [] { return Prism3Entry; },  [] { return Prism5Entry; },       [] { return Prism6Entry; },
    [] { return Piram4Entry; },  [] { return PentaEntry; },        [] { return Piram6Entry; },
    [] { return UTetraEntry; },  [] { return UPiram4Entry; },      [] { return UPentaEntry; },
    [] { return UPiram6Entry; }, ConeEntry,                        CylinderEntry,
    TruncatedConeEntry,          [] { return CubeEntry; },         [] { return TetraEntry; },
    [] { return OktaEntry; },    [] { return IcosaEntry; },        [] { return DodecaEntry; },
};

// The names that solids had before, as older lessons and scripts give them.
constexpr std::pair<std::string_view, std::string_view> FormerNames[] = {
    {"truncatedtetrahedron", "truncatedpyramid3"},
};

}

std::span<const CatalogueMaker> CatalogueSolids()
{
    return Makers;
}

std::optional<CatalogueEntry> FindCatalogueEntry(std::string_view name)
{
    // A single renaming is applied, and the new name is then matched against the makers' names.
    for (const auto& [former, now] : FormerNames)
        if (name == former)
            name = now;
    // Each maker is called in turn until a name matches. A search that gets past the first ten
    // makers therefore regenerates the revolution buffers, even when it ends in nullopt.
    for (const CatalogueMaker make : Makers)
        if (const CatalogueEntry entry = make(); name == entry.Name)
            return entry;
    return std::nullopt;
}
