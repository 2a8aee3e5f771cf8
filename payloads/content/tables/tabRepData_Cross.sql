CREATE TABLE tabRepData_Cross (
	DataID int NOT NULL,
	CrossTabID int NOT NULL,
	RepID int NOT NULL,
	dUpdate datetime NOT NULL,
	CONSTRAINT PK_tabRepData_Cross PRIMARY KEY (DataID, CrossTabID)
)

CREATE INDEX I_tabRepData_Cross_Rep ON tabRepData_Cross(RepID, dUpdate)
