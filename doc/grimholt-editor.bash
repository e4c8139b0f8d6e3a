# bash completion for grimholt-editor: its options, the saved games of
# SAVES/ (and paths to others) after --sheet, --report and --list, directories
# elsewhere. Needs nothing of the bash-completion package.

_grimholt_editor_saves() {
  local typed=$1 saves name
  # The game's directory names its saved games in any case, SAVES too.
  for saves in SAVES Saves saves; do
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

_grimholt_editor() {
  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
  # bash splits --sheet=SAVE at the '=' into three words.
  if [[ $cur == = ]]; then
    cur=
  elif [[ $prev == = ]]; then
    prev=${COMP_WORDS[COMP_CWORD - 2]}
  fi
  COMPREPLY=()
  case $prev in
    --sheet | --report | --list)
      _grimholt_editor_saves "$cur"
      return
      ;;
  esac
  if [[ $cur == -* ]]; then
    mapfile -t COMPREPLY < <(compgen -W "--help --version --no-backup --mono --no-mouse --sheet= --report= --list=" -- "$cur")
    [[ ${#COMPREPLY[@]} -eq 1 && ${COMPREPLY[0]} == *= ]] && compopt -o nospace 2>/dev/null
    return
  fi
  mapfile -t COMPREPLY < <(compgen -d -- "$cur")
}

complete -F _grimholt_editor grimholt-editor
