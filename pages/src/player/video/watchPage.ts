import { youtube } from "../../bridge/addresses";
import { openLink } from "../../ui/ExternalLink";
import { positionOf } from "../playback";
import type { VideoEpisode } from "./embeddedEngine";

export const openOnYoutube = (episode: VideoEpisode) =>
  openLink(youtube.watchPage(episode.videoId, positionOf(episode)));
