import { Languages } from "lucide-react";
import { useCallback, useState } from "react";
import { api } from "../../bridge/api";
import { errorMessage } from "../../bridge/errors";
import type { CaptionTrackInfo, Episode, Transcript } from "../../bridge/records";
import { currentLanguage } from "../../i18n/language";
import { translate } from "../../i18n/translate";
import { notify } from "../../state/toast";
import { Button } from "../../ui/Button";
import { joinFacts } from "../../ui/format";
import { Menu, MenuItem } from "../../ui/Menu";
import { useAnswer } from "../../ui/useAnswer";
import { useCaptionTrack } from "../translation/translateEpisode";

const knownTracks = new Map<string, CaptionTrackInfo[]>();

async function tracksOf(episodeId: string) {
  const tracks = knownTracks.get(episodeId) ?? (await api.youtubeTracks(episodeId));
  knownTracks.set(episodeId, tracks);
  return tracks;
}

function languageName(code: string) {
  try {
    const names = new Intl.DisplayNames(currentLanguage(), { type: "language" });
    return names.of(code);
  } catch {
    return code;
  }
}

const trackName = ({ language, auto }: CaptionTrackInfo) =>
  joinFacts(languageName(language), auto && translate("自动生成"));

export function TrackPicker({ episode, transcript }: { episode: Episode; transcript: Transcript }) {
  const tracks = useAnswer(useCallback(() => tracksOf(episode.id), [episode.id]));
  const [switching, setSwitching] = useState(false);
  if (!tracks || tracks.length < 2) return null;

  const shown = { language: transcript.language, auto: transcript.source === "youtube-auto" };
  const isShown = ({ language, auto }: CaptionTrackInfo) => language === shown.language && auto === shown.auto;

  async function pick(track: CaptionTrackInfo) {
    if (isShown(track)) return;
    setSwitching(true);
    try {
      // biome-ignore lint/correctness/useHookAtTopLevel: an action, despite its name
      await useCaptionTrack(episode, track.language, track.auto);
    } catch (error) {
      notify(translate("切换字幕失败：{error}", { error: errorMessage(error) }));
    }
    setSwitching(false);
  }

  return (
    <Menu
      trigger={(props) => (
        <Button
          {...props}
          small
          variant="ghost"
          className="track-picker"
          icon={Languages}
          busy={switching}
          title={trackName(shown)}
          aria-label={translate("字幕语言")}
        >
          <span className="ellipsis">{trackName(shown)}</span>
        </Button>
      )}
    >
      {tracks.map((track, index) => (
        <MenuItem key={index} selected={isShown(track)} onSelect={() => pick(track)}>
          {trackName(track)}
        </MenuItem>
      ))}
    </Menu>
  );
}
