CREATE TABLE tabDIYTable67 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F510 varchar(30) NULL,
	F511 nvarchar(100) NULL,
	F512 nvarchar(100) NULL,
	F513 nvarchar(20) NULL,
	F514 float NULL,
	F515 float NULL
)

Create CLUSTERED Index tabDIYTable67_ID on tabDIYTable67(ID,iOrd)
