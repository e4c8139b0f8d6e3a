#pragma once

#include "term/key.h"
#include "term/screen_image.h"

namespace platform {
class FolderWatch;
}

namespace term {

// All the kit needs of a terminal. The kit draws into its own screen image
// and hands it over whole; a terminal only shows it, reads keys and sounds.
class Terminal {
 public:
  virtual ~Terminal() = default;

  // Whether the display shows colours; the colour table stores monochrome
  // attributes when it does not.
  virtual bool has_colour() const = 0;
  // From now on the display shows the monochrome attributes and no colour,
  // as the user asked, whatever it could show; has_colour() says false.
  // Called before the kit is made.
  virtual void show_without_colour() = 0;

  // The terminal is the user's normal screen until the program takes it over,
  // and is given back as it was.
  virtual void begin_full_screen() = 0;
  virtual void end_full_screen() = 0;

  // The kit leaves the image as it is until it presents again or ends full
  // screen, so a terminal may keep a reference to it rather than a copy.
  // What is presented is shown when the program next waits for a key, or at
  // flush().
  virtual void present(const ScreenImage& image, const CursorState& cursor) = 0;
  // Shows what was presented now, before work that keeps the program from
  // reading a key for a while.
  virtual void flush() = 0;

  // Blocks until a key arrives.
  virtual Key read_key() = 0;
  // From now on read_key() also gives keys::files_changed once `watch`
  // reports changes, in the same wait as the keys; nothing stops that.
  // The watch must outlive its use. A terminal that waits on nothing but
  // its own input leaves it alone.
  virtual void set_folder_watch(platform::FolderWatch* /*watch*/) {}

  virtual void sound(int hundredths, int hz) = 0;
};

}  // namespace term
