CREATE TABLE tabDIYTable49 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F411 varchar(30) NULL,
	F412 nvarchar(100) NULL,
	F413 nvarchar(100) NULL,
	F414 nvarchar(20) NULL,
	F415 float NULL,
	F416 float NULL,
	F417 float NULL
)

Create CLUSTERED Index tabDIYTable49_ID on tabDIYTable49(ID,iOrd)
