# bash completion for grimholt-editor: its options; the saved games of the
# game directory named on the line, or of the current one, (and paths to
# others) after an option that takes a save; files after -o and --import's
# SAVE; directories elsewhere. Needs nothing of the bash-completion package.

# Every option, as --help lists them; those that take a value end in '='.
_grimholt_editor_options="--no-backup --mono --no-mouse --sheet= --report= --list= --export= -o --output= --import= \
--diff= --backups= --restore= -h --help -V --version"

# The saved games in SAVES/ of the game directory $2 that begin with $1,
# then the paths that begin with it.
_grimholt_editor_saves() {
  local typed=$1 game=$2 saves name
  # The game's directory names its saved games in any case, SAVES too.
  for saves in "$game"SAVES "$game"Saves "$game"saves; do
    [[ -d $saves ]] || continue
    for name in "$saves"/*; do
      name=${name##*/}
      [[ ${name^^} == *.SAV && ${name^^} == "${typed^^}"* ]] && COMPREPLY+=("$name")
    done
  done
  local path
  while IFS= read -r path; do
    [[ -d $path || ${path^^} == *.SAV ]] && COMPREPLY+=("$path")
  done < <(compgen -f -- "$typed")
}

# The game directory typed before the word being completed: an argument
# that is a directory and no option's value, ending in '/'; empty for none.
_grimholt_editor_game() {
  local i word game=
  for ((i = 1; i < COMP_CWORD; i++)); do
    word=${COMP_WORDS[i]}
    case $word in
      = | -*) continue ;;
    esac
    case ${COMP_WORDS[i - 1]} in
      = | --sheet | --report | --list | --export | -o | --output | --import | --diff | --backups | --restore) continue ;;
    esac
    [[ -d $word ]] && game=${word%/}/
  done
  printf '%s' "$game"
}

_grimholt_editor() {
  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]} before=
  ((COMP_CWORD > 1)) && before=${COMP_WORDS[COMP_CWORD - 2]}
  # bash splits --sheet=SAVE at the '=' into three words.
  if [[ $cur == = ]]; then
    cur=
  elif [[ $prev == = ]]; then
    prev=$before
  fi
  # The option before the value before the word: --diff A B, --diff=A B.
  [[ $before == = ]] && ((COMP_CWORD > 2)) && before=${COMP_WORDS[COMP_CWORD - 3]}
  COMPREPLY=()
  case $prev in
    --sheet | --report | --list | --export | --import | --diff | --backups | --restore)
      _grimholt_editor_saves "$cur" "$(_grimholt_editor_game)"
      return
      ;;
    -o | --output)
      mapfile -t COMPREPLY < <(compgen -f -- "$cur")
      return
      ;;
  esac
  # The second save of --diff A B; the FILE.json of --import SAVE.
  case $before in
    --diff)
      if [[ $cur != -* ]]; then
        _grimholt_editor_saves "$cur" "$(_grimholt_editor_game)"
        return
      fi
      ;;
    --import)
      if [[ $cur != -* || $cur == - ]]; then
        mapfile -t COMPREPLY < <(compgen -f -- "$cur")
        return
      fi
      ;;
  esac
  if [[ $cur == -* ]]; then
    mapfile -t COMPREPLY < <(compgen -W "$_grimholt_editor_options" -- "$cur")
    [[ ${#COMPREPLY[@]} -eq 1 && ${COMPREPLY[0]} == *= ]] && compopt -o nospace 2>/dev/null
    return
  fi
  mapfile -t COMPREPLY < <(compgen -d -- "$cur")
}

complete -F _grimholt_editor grimholt-editor
