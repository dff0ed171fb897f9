#include "insulation.h"

#include <cmath>

double margin_for_creepage(double creepage_mm) { return std::ceil(creepage_mm) / 2.0; }

insulation_rule insulation_rule_for(insulation_kind kind) {
    insulation_rule rule;
    switch (kind) {
        case insulation_kind::margins:
            rule.margin_mm = margin_for_creepage(reinforced_creepage_mm);
            rule.tape_layers = 3;
            break;
        case insulation_kind::tiw:
            rule.secondary_triple_insulated = true;
            break;
        case insulation_kind::none:
            break;
    }
    return rule;
}
