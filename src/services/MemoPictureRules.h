#ifndef QUENVAR_SERVICES_MEMOPICTURERULES_H
#define QUENVAR_SERVICES_MEMOPICTURERULES_H

#include <wx/gdicmn.h>
#include <wx/string.h>

// The arithmetic of an entry's picture: its display size and position, the
// thumbnail and the portrait sizes. Every computed side is at least 1 pixel,
// so no scaling ever asks for an empty picture.
namespace MemoPictureRules {

constexpr int SizeStep = 40;
constexpr int SizeLowest = 40;
constexpr int SizeHighest = 520;
constexpr int ThumbnailSide = 180;
constexpr int PortraitSide = 28;
constexpr int PortraitMediumSide = 200;
// A picture shown larger than this stands centred wherever no setting says
// otherwise (the batch editor's position column, the import).
constexpr int CentredAbove = 200;

// The display size that shows a stored display copy with the longer side
// `side`: the smallest step of 40 not below it, within 40..520.
int SizeForStoredSide(int side);
int StepUp(int size, int highest);
int StepDown(int size, int lowest);

// Whether a picture of this size is too large to stand beside the text.
bool IsLarge(int size, int fixedSize = CentredAbove);
// The effective position: a large picture stands centred, otherwise where
// the user asked.
wxString EffectivePosition(int size, int fixedSize, const wxString& requested);
// One step to the right or left, wrapping: L -> C -> R -> L.
wxString PositionRightOf(const wxString& position);
wxString PositionLeftOf(const wxString& position);

// The size of a w x h picture scaled so that its longer (or its shorter)
// side is `side`, the other side truncated.
wxSize ScaledToSide(int width, int height, int side, bool longerSide);
// The portrait pictures made from a w x h picture: the medium one with a
// longer side of 200, the small one with a shorter side of 28.
wxSize PortraitMediumSize(int width, int height);
wxSize PortraitSmallSize(int width, int height);
// Where a w x h small portrait goes on its 28 x 28 frame so that its
// middle shows.
wxPoint PortraitSmallOffset(int width, int height);

}  // namespace MemoPictureRules

#endif
