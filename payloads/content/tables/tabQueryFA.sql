CREATE TABLE tabQueryFA (
	FAID int NOT NULL PRIMARY KEY,
	RepID int NOT NULL,
	OperID int NOT NULL,
	FAName nvarchar(100) NOT NULL,
	sCondition ntext NULL,
	sFields varchar(1000) NULL,
	bDefault char(1) NOT NULL DEFAULT '0',
	bShare char(1) NOT NULL DEFAULT '0'
)

CREATE INDEX I_tabQueryFA_Rep ON tabQueryFA(RepID, OperID)
