import { useCallback } from "react";
import { api } from "../../bridge/api";
import type { AsrModelInfo, CloudAsr, Episode } from "../../bridge/records";
import { currentSettings, useApp } from "../../state/appStore";
import type { AppSettings } from "../../state/settings";
import { useAnswer } from "../../ui/useAnswer";
import { modelDownload, modelStore, useModels } from "./modelDownload";
import { chosenCloudService, startTranscription } from "./transcription";

/** The settings that pick a way of recognition. */
export type Engine = Pick<AppSettings, "asrEngine"> & Partial<Pick<AppSettings, "asrModel">>;

export const localEngine = ({ id }: AsrModelInfo): Engine => ({ asrEngine: "local", asrModel: id });

const chosenModel = (models: AsrModelInfo[], { asrModel }: AppSettings) =>
  models.find(({ id }) => id === asrModel) ?? models[0];

async function hasCloudKey({ id, protocol }: CloudAsr) {
  if (await api.hasApiKey(`asr.${id}`)) return true;
  return protocol === "deepseek" && api.hasApiKey("deepseek");
}

export function useEngineChoice() {
  const settings = useApp((state) => state.settings);
  const { models } = useModels();
  const cloud = chosenCloudService(settings);
  return { models, cloud, model: chosenModel(models, settings) };
}

/** Whether the service can be used; undefined until known. Keys are entered in the settings dialog, so it asks when that closes. */
export function useCloudAccess(cloud?: CloudAsr) {
  const settingsOpen = useApp((state) => state.settingsOpen);
  return useAnswer(
    useCallback(async () => {
      if (!cloud || settingsOpen) return undefined;
      return !cloud.needsKey || hasCloudKey(cloud).catch(() => false);
    }, [cloud, settingsOpen]),
  );
}

/** Once started, by the user or by itself, an episode never starts by itself: a cancelled run must stay cancelled. */
export const startedEpisodes = new Set<string>();

/** Transcribes with the chosen engine, fetching its model first if need be. */
export async function generateSubtitles(episode: Episode) {
  const settings = currentSettings();
  const model = chosenModel(modelStore.getState().models, settings);
  if (!model) return;
  const firstStart = !startedEpisodes.has(episode.id);
  startedEpisodes.add(episode.id);
  const ready = chosenCloudService(settings) || model.installed;
  if (ready || (await modelDownload.start(model.id))) await startTranscription(episode, model.id, settings.asrLanguage);
  else if (firstStart) startedEpisodes.delete(episode.id);
}
