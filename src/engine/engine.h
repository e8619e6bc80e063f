// Everything that game code uses of the engine.
#pragma once

#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/controls.h"
#include "engine/graphics.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/particles.h"
#include "engine/shapes.h"
#include "engine/tween.h"
#include "engine/world.h"
