type Passage = [english: string, chinese: string];

export const notes: Passage = [
  "How a honeybee gives directions in the dark, and how a swarm makes up its mind.",
  "蜜蜂如何在黑暗中指路，蜂群又如何拿定主意。",
];

/** The sample episode: each sentence, and its Chinese translation. */
export const talk: Passage[] = [
  [
    "Welcome to Small Wonders, the show about things you walk past every day.",
    "欢迎收听《小小奇观》，我们聊聊那些你每天擦肩而过的事物。",
  ],
  [
    "Today we ask how a honeybee tells her sisters where the flowers are.",
    "今天的问题是：蜜蜂怎样告诉姐妹们花在哪里？",
  ],
  [
    "She has no map and no words, and inside the hive it is completely dark.",
    "她没有地图，也不会说话，蜂巢里还一片漆黑。",
  ],
  [
    "So she dances, running a short straight line while shaking her body.",
    "于是她跳起舞来，一边摆动身体，一边跑出一小段直线。",
  ],
  ["The angle of that line gives the direction, measured from the sun.", "这条直线的角度表示方向，以太阳为基准。"],
  ["Straight up the comb means that you should fly towards the sun.", "沿着巢脾笔直向上，意思就是朝着太阳飞。"],
  [
    "The length of the run gives the distance, about a second per kilometre.",
    "摆动的时长表示距离，大约一秒代表一公里。",
  ],
  ["And the better the flowers are, the more often she repeats the dance.", "花蜜越好，她重复这支舞的次数就越多。"],
  [
    "When a swarm needs a new home, its scouts use the same dance to vote.",
    "蜂群需要新家时，侦察蜂会用同样的舞蹈来投票。",
  ],
  [
    "Nobody takes a dancer's word for it, and each scout goes to look for herself.",
    "谁也不会轻信舞者的一面之词，每只侦察蜂都要亲自去看。",
  ],
  [
    "Only when enough of them agree does the whole swarm take to the air.",
    "只有足够多的侦察蜂意见一致，整个蜂群才会起飞。",
  ],
  ["That is not a bad way to run a meeting, so thank you for listening.", "用这个办法开会倒也不错。感谢你的收听。"],
];

/** A subtitle may hold more than one sentence. */
export const translate = (line: string) =>
  [notes, ...talk].reduce((text, [english, chinese]) => text.replace(english, chinese), line);
