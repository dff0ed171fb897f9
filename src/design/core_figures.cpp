#include "core_figures.h"

#include "thermal_resistance.h"

core_figures typed_core(float area_cm2) {
    core_figures core;
    core.area_mm2 = static_cast<double>(area_cm2) * 100.0;
    core.min_area_mm2 = core.area_mm2;
    return core;
}

core_figures standard_core_figures(const standard_core& core) {
    if (core.entry == nullptr) {
        return typed_core(0.0F);
    }
    core_figures figures;
    figures.source = core_source::standard;
    figures.standard_entry = core.entry;
    figures.area_mm2 = core.effective_area_mm2;
    figures.min_area_mm2 = core.minimum_area_mm2;
    figures.path_length_mm = core.effective_length_mm;
    figures.volume_mm3 = core.effective_volume_mm3;
    figures.mean_turn_mm = core.mean_turn_mm;
    figures.window_mm2 = core.window_area_mm2;
    figures.has_bobbin = core.has_bobbin;
    figures.winding_area_mm2 = core.winding_area_mm2;
    figures.winding_breadth_mm = core.winding_breadth_mm;
    figures.winding_depth_mm = core.winding_depth_mm;
    figures.maker_thermal_resistance = maker_thermal_resistance(core.entry->name);
    figures.ring_edge_ratio = core.ring_edge_ratio;
    figures.from_maker = core.from_maker;
    return figures;
}
