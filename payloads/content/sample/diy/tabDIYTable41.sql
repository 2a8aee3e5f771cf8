CREATE TABLE tabDIYTable41 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F362 varchar(30) NULL,
	F363 nvarchar(100) NULL,
	F364 nvarchar(100) NULL,
	F365 nvarchar(20) NULL,
	F366 float NULL,
	F367 float NULL,
	F368 float NULL,
	F369 nvarchar(50) NULL
)

Create CLUSTERED Index tabDIYTable41_ID on tabDIYTable41(ID,iOrd)
