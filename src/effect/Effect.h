#pragma once

// Everything the main window calls of the desktop effect.
#include "ApplySettings.h"
#include "DesktopCapture.h"
#include "DesktopLayers.h"
#include "DesktopSurface.h"
#include "DesktopWindows.h"
#include "EffectBuffers.h"
#include "EffectContext.h"
#include "EffectHost.h"
#include "EffectSettings.h"
#include "MouseDrops.h"
#include "RegionPreview.h"
#include "RippleMessages.h"
#include "RunControl.h"
#include "TitlePreview.h"
#include "WallpaperCheck.h"
#include "WaterVisibility.h"
