// Opening the services' panels (TipBox, ViewBox, Shop, Evaluate) on top of the document root.
#pragma once
#include <string>

namespace rt {
class DisplayObject;
}

/// Makes the panel symbol of that name and adds it on top of the stage's root; null when it cannot.
rt::DisplayObject* openPanel(const std::string& name);
